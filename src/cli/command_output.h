// What the reading command writes: files through a temporary file, and the
// GUI session that lays out pages and pictures.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace halvarin {

// Writes `content` to `path` safely; a failure is said on `err` and gives
// the refused status.
int Write_File(const std::string& path, std::string_view content, std::ostream& err);
int Write_Bytes(const std::string& path, const QByteArray& bytes, std::ostream& err);

// Pages and pictures are laid out with the fonts of a GUI session, which
// needs no display: one is made for the command when none is running.
bool Gui_Session(std::unique_ptr<QGuiApplication>& application, std::ostream& err);

}  // namespace halvarin
