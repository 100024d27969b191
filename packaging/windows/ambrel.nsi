; SPDX-FileCopyrightText: 2026 The Ambrel developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Ambrel, for Debian's makensis:
;   makensis -DVERSION=1.1 -DFILES=<folder of the ZIP's files> -DOUTFILE=<setup.exe> ambrel.nsi
; It installs for all users into Program Files\Ambrel, with a Start-menu entry, an
; uninstaller and its entry in Windows' list of programs; /S installs and uninstalls silently.

; A 64-bit installer, like the program: it runs where the program runs (and in wine64).
Target amd64-unicode
SetCompressor /SOLID lzma
; No time stamp of the build machine's files: two builds give the same bytes.
SetDateSave off
RequestExecutionLevel admin

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ambrel"

Name "Ambrel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Ambrel"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Ambrel"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Ambrel ${VERSION} setup"
VIAddVersionKey "CompanyName" "The Ambrel developers"
VIAddVersionKey "LegalCopyright" "2026 The Ambrel developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ambrel.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Ambrel"
  SetOutPath "$INSTDIR"
  File "${FILES}\ambrel.exe"
  File "${FILES}\ambrel-keys.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  File "${FILES}\ambrel-keys.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ambrel.lnk" "$INSTDIR\ambrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Ambrel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Ambrel developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ambrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Ambrel.lnk"
  Delete "$INSTDIR\ambrel.exe"
  Delete "$INSTDIR\ambrel-keys.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\ambrel-keys.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
