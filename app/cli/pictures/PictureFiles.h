// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/PictureExport.h"

namespace tovel::cli {

// Runs `draw` where fonts and painting work: with the application object
// they need, on the offscreen platform (tovel-cli has no display), and with
// Qt's own notes about the environment kept off stderr. Its result is
// draw's.
int withPainting(const std::function<int()>& draw);

// Writes a picture to `path` as its format asks (the caller has decided
// it), the file's bytes replaced only once whole; an empty path writes
// nothing. 0 when written (or nothing was asked); 1, with the reason on
// stderr, when not.
int writePictureFile(const std::string& path, PictureFormat format, const CanvasPicture& picture, PictureExtent extent);

}  // namespace tovel::cli

// The module's entry points are the only names it shows.
#define TOVEL_CLI_PICTURES_EXPORT __attribute__((visibility("default")))
