#pragma once
// A reserve made in the Quelvine window as a person makes it: the canvas
// painted (which measures the cells), then two clicks on opposite corners,
// here cells (3, 3) and (5, 4). « Image » takes a picture only then.
#include <gtest/gtest.h>
#include "app/Services.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace testsupport {

inline void faireReserve(FntrPlacementQuelvine* q)
{
    using namespace Services;
    q->Canvas1->grab();
    const int L = LargeurCase;
    ASSERT_GT(L, 0);
    q->Canvas1_MouseUp(OffsetGa + 2 * L + L / 2, OffsetHa + 2 * L + L / 2);
    q->Canvas1_MouseUp(OffsetGa + 4 * L + L / 2, OffsetHa + 3 * L + L / 2);
    EXPECT_TRUE(q->BtnImage->isEnabled());
}

} // namespace testsupport
