#pragma once

// String ids of the program's string table.
namespace Ids {
inline constexpr int FirstRoleName = 101; // roles 0 to 17: ids 101 to 118
inline constexpr int LastRoleName = 118;

inline constexpr int ToolbarTitle = 124;
inline constexpr int CustomizeText = 125;
inline constexpr int ExplorerMenuName = 305;
inline constexpr int ReadyText = 57345;
inline constexpr int CapsLockIndicator = 59137;
inline constexpr int NumLockIndicator = 59138;
inline constexpr int ScrollLockIndicator = 59139;

// Command ids of the menus, the toolbar and the keys. A command's prompt is the string of the
// same id: the status-bar text, then "\n" and the tooltip.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FileRecentFirst = 57616; // recent files: 57616 to 57631
inline constexpr int FileRecentLast = 57631;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;
inline constexpr int EditUndo = 32783;
inline constexpr int EditRedo = 32784;
inline constexpr int SelectThemeDirectory = 32771;
inline constexpr int GenerateUploadFile = 32772;
inline constexpr int DeleteThemeFile = 32788;
inline constexpr int UserManual = 32789;
inline constexpr int UploadUsingUplinker = 32792;
inline constexpr int ToolbarCustomize = 126;
} // namespace Ids
