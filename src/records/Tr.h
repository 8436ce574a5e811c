// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the core that a window shows: it stays the plain English
// text here, which the command line prints, and lupdate finds it by this
// name so that the window can look its translation up when it shows it.
// Every text lives in one context, so the same words read the same in every
// window.
#define TOVEL_TR(context, text) text
