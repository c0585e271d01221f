/*
 * Greets a returning player with what the stores earned meanwhile and offers a bonus on it for a
 * video. WelcomeBack() decides whether a greeting is due and starts a routine, which waits until
 * the message box may appear, then fills it in and binds its buttons. The bonus is paid from the
 * advert's callback, not from the tap.
 */
#include "presentation/dialogs/welcome_back_ui.h"

#include "framework/text/time_span_extension.h"
#include "presentation/hud/money_icon.h"
#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/advertising.h"
#include "simulation/restriction.h"

namespace vestiq {

namespace {

Store& VisitedStore() { return *Singleton::Get<Business>()->CurrentStore(); }

// The extra beyond what was already earned, hence the - 1: with a multiplier of 2, earnings of 500
// bring 500 more.
double Bonus(double earned) { return earned * (VisitedStore().data->rewardedVideoVisitMultiplier - 1); }

// The earnings hold the earning bonus already, so it is not applied to them again.
void PayBonus(double earned) { VisitedStore().Earn(Bonus(earned) / VisitedStore().EarningBonus()); }

}  // namespace

void WelcomeBackUI::WelcomeBack(double earned, TimeSpan away) {
    const std::string& location = VisitedStore().Location().Id();
    // Stores the new location and compares the old one. A greeting still waiting for another
    // location is dropped, as its earnings belong there while Show() would name the current one.
    if (std::exchange(requestedFor, location) != location) request.Stop();
    // One greeting at a time, and none for a visit without earnings or an absence shorter than
    // minTime.
    if (request.IsRunning() || messageBox->IsShown() || earned <= 0 || away.count() < minTime) return;
    request = StartRoutine(Show(earned, away));
}

Routine WelcomeBackUI::Show(double earned, TimeSpan away) {
    while (Restriction::Blocks(messageBox->GetObject())) co_await NextFrame();
    messageBox->Show();
    awayText->SetValue("You were away for " + ToPrettyString(away));
    ShowMoneyIcon(*note, VisitedStore().Currency());
    messageBox->SetContent(
        FormatMoney("Your Stores in {0} made {1}{2:$} while you were gone."
                    "\n\nWatch a video for <color=green>Double Earnings</color> (+{1}{3:$})",
                    VisitedStore().Location()->locationName, VisitedStore().Currency(), earned, Bonus(earned)));
    BindButtons(earned);
    OnUpdate();
}

void WelcomeBackUI::BindButtons(double earned) {
    for (const auto& button : messageBox->buttons) {
        button->GetObject()->SetActive(true);
        // The box is reused, so the handlers of the last greeting have to go; otherwise one tap
        // would also offer its earnings. Those that the box added for itself are registered under
        // another owner and stay.
        button->onClick.Remove(this);
    }
    messageBox->buttons[0]->onClick.Add(this, [this] { messageBox->Close(); });
    messageBox->buttons[1]->onClick.Add(this, [this, earned] {
        // The amount is captured by value, because the callback may run after this routine has
        // ended and the box has closed.
        Port<IAdvertising>().ShowRewardedVideo([earned] { PayBonus(earned); }, "welcome_back");
        messageBox->Close();
    });
}

void WelcomeBackUI::OnUpdate() {
    // The second button is the one that starts the video, so the box needs at least two.
    if (messageBox->IsShown()) ShowVideoReadiness(*messageBox->buttons[1]);
}

}  // namespace vestiq
