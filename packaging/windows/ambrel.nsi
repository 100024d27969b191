; SPDX-FileCopyrightText: 2026 The Ambrel developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Ambrel, for Debian's makensis:
;   makensis -DVERSION=<version> -DFILES=<folder of the ZIP's files> -DOUTFILE=<setup.exe>
;            -DICON=<ambrel.ico> ambrel.nsi
; It installs for all users into Program Files\Ambrel, with a Start-menu entry, an
; uninstaller and its entry in Windows' list of programs, with its size; /S installs and
; uninstalls silently. Neither replaces nor removes a program that is running: each asks to
; close Ambrel and tries again (silently, it waits up to a minute), and fails with exit
; status 2, having changed nothing, where it is still running.

; A 64-bit installer, like the program: it runs where the program runs (and in wine64).
Target amd64-unicode
SetCompressor /SOLID lzma
; No time stamp of the build machine's files: two builds give the same bytes.
SetDateSave off
RequestExecutionLevel admin
; A file that cannot be written fails the install: no old program is kept as if new.
AllowSkipFiles off

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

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
; The installer runs elevated, and a program it started would too: Explorer starts it, as the
; user who is logged in.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Ambrel"
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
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

Function StartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\ambrel.exe"'
FunctionEnd

; WaitUntilFree PROGRAM: returns once the installed PROGRAM can be written, that is once no
; copy of it runs. Until then it asks to close Ambrel (silently, it waits a second and tries
; again, for a minute); cancelled, or after that minute, it aborts with exit status 2.
!macro WaitUntilFree UN
Function ${UN}WaitUntilFree
  Exch $0
  Push $1
  Push $2
  StrCpy $2 0
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\$0"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $1 "$INSTDIR\$0" a
    ${IfNot} ${Errors}
      FileClose $1
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      IntOp $2 $2 + 1
      ${If} $2 > 60
        SetErrorLevel 2
        Abort "$0 is still running: close Ambrel first."
      ${EndIf}
      Sleep 1000
    ${ElseIf} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Ambrel is running ($INSTDIR\$0).$\r$\nClose it, then choose Retry." IDCANCEL`
      SetErrorLevel 2
      Abort "$0 is still running: close Ambrel first."
    ${EndIf}
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WaitUntilFree ""
!insertmacro WaitUntilFree "un."

; RemoveOrFail FILE: deletes FILE, and fails with exit status 2 where it stays behind.
!macro RemoveOrFail FILE
  Delete "${FILE}"
  ${If} ${FileExists} "${FILE}"
    SetErrorLevel 2
    Abort "Could not remove ${FILE}."
  ${EndIf}
!macroend

Section "Ambrel"
  Push ambrel.exe
  Call WaitUntilFree
  Push ambrel-keys.exe
  Call WaitUntilFree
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
  ; The size that Settings > Apps shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Push ambrel.exe
  Call un.WaitUntilFree
  Push ambrel-keys.exe
  Call un.WaitUntilFree
  !insertmacro RemoveOrFail "$INSTDIR\ambrel.exe"
  !insertmacro RemoveOrFail "$INSTDIR\ambrel-keys.exe"
  !insertmacro RemoveOrFail "$INSTDIR\LICENSE.txt"
  !insertmacro RemoveOrFail "$INSTDIR\README.txt"
  !insertmacro RemoveOrFail "$INSTDIR\ambrel-keys.txt"
  !insertmacro RemoveOrFail "$SMPROGRAMS\Ambrel.lnk"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
