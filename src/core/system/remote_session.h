// Whether the process runs in a remote desktop session, where off-screen drawing and effects take other paths.
#ifndef CORE_SYSTEM_REMOTE_SESSION_H_
#define CORE_SYSTEM_REMOTE_SESSION_H_

// Computed on the first call and kept for the life of the process, even if the session changes.
bool bSessionDistante();
// Asks the system again: the remote-session metric on Windows 2000 and later, the Terminal Server product suite
// before.
bool bCalculeSessionDistante();
// Whether the registry's product suites name "Terminal Server".
bool bSuiteTerminalServer();

#endif  // CORE_SYSTEM_REMOTE_SESSION_H_
