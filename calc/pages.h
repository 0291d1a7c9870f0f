// SPDX-License-Identifier: GPL-3.0-or-later
// Every page of the window, in tab order: the one list the rigs that drive
// all pages (the differential run, the soak, the fuzz targets) read.
#pragma once

#include <array>

#include "calc/cable/cable_loss.h"
#include "calc/cable/eirp.h"
#include "calc/field/field.h"
#include "calc/levels/db_ratio.h"
#include "calc/levels/dbm.h"
#include "calc/levels/dbuv.h"
#include "calc/levels/two_port.h"
#include "calc/levels/voltage.h"
#include "calc/page_table.h"
#include "calc/swr/swr.h"

namespace peg {

inline constexpr std::array<const PageTable*, 9> kPageTables = {
    &kVoltageTable,   &kTwoPortTable, &kDbRatioTable, &kDbmTable,   &kDbuvTable,
    &kCableLossTable, &kEirpTable,    &kSwrTable,     &kFieldTable,
};

}  // namespace peg
