# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release: its version is the project's, its date AMBREL_RELEASE_DATE (YYYY-MM-DD). From
# them come version.h for the programs, and the dates that the About box ("December 2026")
# and the man pages write; the release notes give the changelogs and the metainfo's
# releases.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" valid_date
       "${AMBREL_RELEASE_DATE}")
if(NOT valid_date)
  message(FATAL_ERROR "AMBREL_RELEASE_DATE must be YYYY-MM-DD: ${AMBREL_RELEASE_DATE}")
endif()
math(EXPR release_year "${CMAKE_MATCH_1}")
math(EXPR release_month "1${CMAKE_MATCH_2} - 100")

set(month_names January February March April May June July August September October
    November December)
math(EXPR month_index "${release_month} - 1")
list(GET month_names ${month_index} month_name)
set(AMBREL_RELEASE_MONTH "${month_name} ${release_year}")

# What changed in each release, newest first (packaging/releases/, one file a release), as
# FORMAT (debian, rpm or appstream) writes it: ambrel_release_notes(FORMAT VARIABLE).
set(release_notes_script ${PROJECT_SOURCE_DIR}/packaging/release_notes.sh)
file(GLOB release_notes_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/releases/*.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${release_notes_script} ${release_notes_files})
set(AMBREL_MAINTAINER "The Ambrel developers <ambrel@users.noreply.invalid>")
function(ambrel_release_notes format variable)
  execute_process(COMMAND bash ${release_notes_script} ${format} ${PROJECT_VERSION}
                          ${AMBREL_RELEASE_DATE} "${AMBREL_MAINTAINER}"
                  OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${notes}" PARENT_SCOPE)
endfunction()

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/version.h
               @ONLY)
