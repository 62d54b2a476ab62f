// Help files opened by the application: compiled HTML Help (a ".CHM" name) through the system's HTML Help
// component, held open by the calling object, and any other help file through WinHelp.
#ifndef FUNCTIONS_MESSAGES_HELP_FILES_H_
#define FUNCTIONS_MESSAGES_HELP_FILES_H_

#include <windows.h>

class CObjetComposante;

// Shows a help file: HELP_CONTEXT asks a ".CHM" file for that context number, any other command shows its topic
// for a keyword (`nDonnees`, a text or null for the default topic); other files go to WinHelp with the command
// as it is. False when nothing could be asked (an empty name) or the help component refused.
bool bAfficheAide(CObjetComposante& appelant, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees);
// The topics of a keyword (null: the index; an empty text is passed on as it is).
void AfficheAideMotCle(CObjetComposante& appelant, const wchar_t* pszFichier, const wchar_t* pszMotCle);
// A ".CHM" file's default topic (null keyword), or its index at the keyword and the topics that match it.
bool bAideHtmlMotCle(CObjetComposante& appelant, const wchar_t* pszFichier, const wchar_t* pszMotCle);
// One HTML Help request of the calling object, whose session opens on first use; what the component answers
// (null when it is missing).
HWND pAppelleHtmlHelp(CObjetComposante& appelant, HWND hProprietaire, const wchar_t* pszFichier, UINT nCommande,
                      DWORD_PTR nDonnees);
// The system's help on using help.
void AfficheAideSurAide(CObjetComposante& appelant);

#endif  // FUNCTIONS_MESSAGES_HELP_FILES_H_
