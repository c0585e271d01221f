#pragma once

#include "tutorial_shop/shop/entries/paid_entry.h"

namespace vestiq {

// A pack of gems.
class GemButton : public PaidEntry {
    void Fill() override;
    Routine Celebrate() override;
};

}  // namespace vestiq
