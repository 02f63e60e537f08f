#pragma once
// StartSysInfo: the About window's System Info button. It starts the system's own
// system-information program, or says that there is none.

namespace mirelle {

class Desktop;
class Prompts;

// On Windows the program the registry names (Microsoft's MSINFO32). Elsewhere the desktop's
// system-information program, looked up on the search path. When none is found or it cannot
// be started: "System Information Is Unavailable At This Time".
void StartSysInfo(Desktop& desktop, Prompts& prompts);

} // namespace mirelle
