#pragma once

// The text of the help window, UTF-8.
extern const char *const kHelpText;
