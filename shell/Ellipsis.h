// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>

/// '…': stands where a shown text leaves out part of what it holds (a cell
/// cut short, the middle of a quote in the error box).
inline constexpr QChar kEllipsis{0x2026};
