#pragma once

#include "engine/ui/controls/button.h"
#include "services/billing/test_store.h"

namespace vestiq {

// Where the test store asks whether to buy.
class PurchaseSheet : public Component {
public:
    Ref<TestStore> store;
    Ref<Object> sheet;
    Ref<Text> product;
    Ref<Text> price;
    Ref<Button> buy;
    std::vector<Ref<Button>> cancel;

private:
    void OnCreate() override;
    void Answer(bool bought);
};

}  // namespace vestiq
