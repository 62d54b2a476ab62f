// The project object ("VMProjet") of the host's module manager, asked for each use and released at the end of
// the scope. Null without a manager or when the host has none.
#ifndef BRIDGE_SETTINGS_PROJECT_OBJECT_H_
#define BRIDGE_SETTINGS_PROJECT_OBJECT_H_

class IGestionnaireModules;
class IProjetParametres;

namespace ox {

class ProjectObject {
 public:
  explicit ProjectObject(IGestionnaireModules* gestionnaire);
  ~ProjectObject();
  ProjectObject(const ProjectObject&) = delete;
  ProjectObject& operator=(const ProjectObject&) = delete;
  IProjetParametres* get() const { return m_projet; }
  IProjetParametres* operator->() const { return m_projet; }

 private:
  IProjetParametres* m_projet = nullptr;
};

}  // namespace ox

#endif  // BRIDGE_SETTINGS_PROJECT_OBJECT_H_
