/*
 * Counts a money label evenly from the number on show to a new amount over half a second of real
 * time.
 */
#include "presentation/hud/currency_text.h"

#include "engine/core/frame_time.h"
#include "presentation/hud/money_icon.h"
#include "simulation/money_formatter.h"

namespace vestiq {
namespace {

constexpr double kDuration = 0.5;

}  // namespace

void CurrencyText::SetAmount(double value) {
    if (value == amount) return;
    // Must be read before amount and ts change. If a count from 0 to 100 is interrupted after 0.25
    // seconds, the next starts from 50.
    start = Current();
    amount = value;
    ts = Time::RealNow();
}

double CurrencyText::Current() const {
    double progress = (Time::RealNow() - ts) / kDuration;
    return progress >= 1 ? amount : start + (amount - start) * progress;
}

void CurrencyText::SetCurrency(const std::string& value) {
    if (value == currency) return;
    currency = value;
    // Forces OnLateUpdate to write the label again, though the number is the same.
    shown.reset();
    if (icon) ShowMoneyIcon(*icon, currency);
}

void CurrencyText::OnLateUpdate() {
    double current = Current();
    if (std::exchange(shown, current) != current) text->SetValue(FormatMoney("{0}{1:$}", currency, current));
}

}  // namespace vestiq
