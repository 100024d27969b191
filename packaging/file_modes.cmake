# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged files: the modes that Debian's dh_fixperms gives, whatever the
# builder's umask made of the directories that the install created (0775 under umask 002):
# 0755 for directories and programs, 0644 for every other file.
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type d -exec chmod 0755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type f -perm /0111
                        -exec chmod 0755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type f ! -perm /0111
                        -exec chmod 0644 {} +
                COMMAND_ERROR_IS_FATAL ANY)
