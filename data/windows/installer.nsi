; The Windows installer, made by tools/build-windows with NSIS (makensis):
;   makensis -INPUTCHARSET UTF8 -DVERSION=4.0.0~git20270104.3.g1a2b3c4 -DNUMBERS=4.0.0.3
;     -DFILES=files.nsh -DKILOBYTES=N -DICON=ajuste.ico -DOUTFILE=setup.exe installer.nsi
; FILES defines the macros installFiles, which installs the zip's files one
; by one (SetOutPath and File), and removeFiles, which deletes the same files
; and then their folders, so that the uninstaller removes what was installed
; and nothing else; KILOBYTES is their size, for Settings > Apps.
;
; Per user, without administrator rights: the programs in
; %LOCALAPPDATA%\Programs\ajuste, the Start menu's folder ajuste (the
; program, working in Documents\ajuste; the guide; the uninstaller), the .dmn files opened by ajuste.exe
; (HKCU\Software\Classes) and the entry of Settings > Apps. /S installs and
; uninstalls without a word.
Unicode true
; A 64-bit installer for 64-bit programs (and Windows without its 32-bit part).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "ajuste"
!define PROGID "ajuste.datos"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ajuste"
!define CLASSES "Software\Classes"
!define SHCNE_ASSOCCHANGED 0x08000000

; The version in the window's title: in the pages' headings it would not fit.
Name "AJUSTE"
Caption "Instalación de AJUSTE ${VERSION}"
UninstallCaption "Desinstalación de AJUSTE ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\ajuste"
BrandingText "ajuste ${VERSION}"

VIProductVersion "${NUMBERS}"
VIFileVersion "${NUMBERS}"
VIAddVersionKey /LANG=1034 "ProductName" "ajuste"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalación de ajuste"
VIAddVersionKey /LANG=1034 "CompanyName" "The ajuste developers"
VIAddVersionKey /LANG=1034 "LegalCopyright" "Copyright (c) 2026 The ajuste developers. MIT License."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ajuste.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\guia\index.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Abrir la guía"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

!include "${FILES}"

Section "ajuste"
  SetShellVarContext current
  ; An ajuste installed before is removed first by its own uninstaller (run
  ; in place, waited for), so that a file the new version no longer has is
  ; not left behind, where no uninstaller would remove it.
  ${If} ${FileExists} "$INSTDIR\desinstalar.exe"
    ExecWait '"$INSTDIR\desinstalar.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\desinstalar.exe"
  ${EndIf}
  !insertmacro installFiles
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  ; The program started from the menu works in Documents\ajuste (a
  ; shortcut's program starts in the folder SetOutPath named last).
  CreateDirectory "$DOCUMENTS\ajuste"
  SetOutPath "$DOCUMENTS\ajuste"
  CreateDirectory "$SMPROGRAMS\ajuste"
  CreateShortcut "$SMPROGRAMS\ajuste\Ajuste.lnk" "$INSTDIR\ajuste.exe" "" "$INSTDIR\ajuste.exe" 0 \
    SW_SHOWNORMAL "" "Ajuste de una recta por mínimos cuadrados"
  CreateShortcut "$SMPROGRAMS\ajuste\Guía de ajuste.lnk" "$INSTDIR\guia\index.html"
  CreateShortcut "$SMPROGRAMS\ajuste\Desinstalar ajuste.lnk" "$INSTDIR\desinstalar.exe"

  ; The data files: .dmn opens with ajuste.exe, and ajuste.exe is among the
  ; programs offered for it.
  WriteRegStr HKCU "${CLASSES}\.dmn" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\.dmn\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "Datos de ajuste"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\ajuste.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\ajuste.exe" "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\ajuste.exe\SupportedTypes" ".dmn" ""
  WriteRegStr HKCU "${CLASSES}\Applications\ajuste.exe\shell\open\command" "" '"$INSTDIR\ajuste.exe" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ajuste"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The ajuste developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ajuste.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${KILOBYTES}

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\ajuste\Ajuste.lnk"
  Delete "$SMPROGRAMS\ajuste\Guía de ajuste.lnk"
  Delete "$SMPROGRAMS\ajuste\Desinstalar ajuste.lnk"
  RMDir "$SMPROGRAMS\ajuste"

  ; .dmn is left to another program that took it since.
  ReadRegStr $0 HKCU "${CLASSES}\.dmn" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "${CLASSES}\.dmn" ""
  ${EndIf}
  DeleteRegValue HKCU "${CLASSES}\.dmn\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.dmn\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.dmn"
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\ajuste.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  !insertmacro removeFiles
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"
  ; The user's programs' folder, when ajuste was the only one there, and
  ; Documents\ajuste when it holds no file of the user's.
  RMDir "$LOCALAPPDATA\Programs"
  RMDir "$DOCUMENTS\ajuste"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd
