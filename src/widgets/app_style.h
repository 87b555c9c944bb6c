#pragma once
class QApplication;

// The editor's look on every platform: Fusion with the dark palette, DejaVu Sans as the system font,
// and the application names the settings are kept under.
void applyEditorStyle(QApplication& app);
