; The Windows installer, in the language of Windows where NSIS has the program's languages
; (Catalan, Basque, Galician, Brazilian and European Portuguese, English) and in Spanish, the
; first, for any other: for all users under Program Files, with a Start-menu shortcut, an entry
; in "Apps & features" and lesson files (*.rotelia) opening with the program on a double-click.
; /S installs and uninstalls silently. Installing over an earlier version first removes it with
; its own uninstaller.
; package.sh hands in VERSION, VERSION_WORDS, PUBLISHER, DESCRIPTION, ICON, SIZE_KB, OUTFILE and
; the lists of the files to install and to remove.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotelia"
; A lesson file's type, for every user: its extension names it, and it opens with the program.
!define LESSON_EXTENSION "Software\Classes\.rotelia"
!define LESSON_TYPE "Rotelia.Leccion"
!define LESSON_TYPE_KEY "Software\Classes\${LESSON_TYPE}"

Name "Rotelia"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Rotelia"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Rotelia ${VERSION}"

VIProductVersion "${VERSION_WORDS}"
VIFileVersion "${VERSION_WORDS}"
VIAddVersionKey /LANG=1034 "ProductName" "Rotelia"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de Rotelia"
VIAddVersionKey /LANG=1034 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1034 "LegalCopyright" "GNU GPL, versión 3 o posterior"

!include "LogicLib.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Catalan"
!insertmacro MUI_LANGUAGE "Basque"
!insertmacro MUI_LANGUAGE "Galician"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "English"
; What the Explorer calls a lesson file, in the installer's language.
LangString LESSON_TYPE_NAME ${LANG_SPANISH} "Lección de Rotelia"
LangString LESSON_TYPE_NAME ${LANG_CATALAN} "Lliçó de Rotelia"
LangString LESSON_TYPE_NAME ${LANG_BASQUE} "Roteliaren ikasgaia"
LangString LESSON_TYPE_NAME ${LANG_GALICIAN} "Lección de Rotelia"
LangString LESSON_TYPE_NAME ${LANG_PORTUGUESEBR} "Lição do Rotelia"
LangString LESSON_TYPE_NAME ${LANG_PORTUGUESE} "Lição do Rotelia"
LangString LESSON_TYPE_NAME ${LANG_ENGLISH} "Rotelia lesson"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Rotelia"
  ; An earlier installation goes first, wherever it is, by its own uninstaller run in place.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Rotelia.lnk" "$INSTDIR\rotelia.exe" "" "$INSTDIR\rotelia.exe" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Rotelia"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "${DESCRIPTION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rotelia.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  WriteRegStr HKLM "${LESSON_EXTENSION}" "" "${LESSON_TYPE}"
  WriteRegStr HKLM "${LESSON_EXTENSION}" "Content Type" "application/x-rotelia-lesson"
  WriteRegStr HKLM "${LESSON_EXTENSION}" "PerceivedType" "text"
  WriteRegStr HKLM "${LESSON_TYPE_KEY}" "" "$(LESSON_TYPE_NAME)"
  WriteRegStr HKLM "${LESSON_TYPE_KEY}\DefaultIcon" "" "$INSTDIR\rotelia.exe,0"
  WriteRegStr HKLM "${LESSON_TYPE_KEY}\shell\open\command" "" '"$INSTDIR\rotelia.exe" "%1"'
  ; The Explorer shows the new type's icon and opens it without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Rotelia.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${LESSON_TYPE_KEY}"
  ; The extension goes only while it still names the program's type, not another program's.
  ReadRegStr $0 HKLM "${LESSON_EXTENSION}" ""
  ${If} $0 == "${LESSON_TYPE}"
    DeleteRegKey HKLM "${LESSON_EXTENSION}"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
