#pragma once

class QIcon;

// The application icon, with its images of 16 to 256 pixels.
QIcon AppIcon();
