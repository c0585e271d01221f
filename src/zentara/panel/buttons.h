#pragma once

#include "engine/ui/controls/button.h"
#include "zentara/zentara_event.h"
#include "zentara/zentara_events.h"

namespace vestiq {

// Answers the button on its own object.
class ButtonBehaviour : public Component {
protected:
    void OnCreate() override;
    virtual void OnPress() = 0;

    void SetInteractable(bool value) { Get<Button>()->interactable = value; }
};

template <Event<> ZentaraEvents::* event>
class EventButton : public ButtonBehaviour {
protected:
    void OnPress() override { (LayerEvents().*event).Raise(); }
};

using CloseNftPanelBehaviour = EventButton<&ZentaraEvents::closeNftPanelClicked>;
using CollapseBehaviour = EventButton<&ZentaraEvents::collapseClicked>;
using UncollapseBehaviour = EventButton<&ZentaraEvents::uncollapseClicked>;
using OpenParvelPanelUncollapsed = EventButton<&ZentaraEvents::openParvelPanelUncollapsedClicked>;
using DisconnectWalletBehaviour = EventButton<&ZentaraEvents::disconnectWalletClicked>;

// It can be pressed once for each adapter that is prepared, and only with a wallet application installed.
class ConnectWalletBehaviour : public EventButton<&ZentaraEvents::connectWalletClicked> {
    void OnCreate() override;
    void OnPress() override;
};

// Opens the list, when there is something to list.
class NftSelectionPanelBehaviour : public EventButton<&ZentaraEvents::nftSelectionPanelClicked> {
    void OnCreate() override;
};

class CustomUIEvent : public ButtonBehaviour {
public:
    std::string eventName;
    ZentaraEvent::CustomParameters customEventParameters;

private:
    void OnPress() override { ZentaraEvent::SendCustomEvent(eventName, customEventParameters); }
};

class SendToUrlBehaviour : public ButtonBehaviour {
public:
    std::string urlToSendIOS;
    std::string urlToSendAndroid;

private:
    void OnPress() override;
};

class PopupOpenerBehaviour : public ButtonBehaviour {
public:
    Ref<PopupBaseBehaviour> popupToOpen;

private:
    void OnPress() override;
};

}  // namespace vestiq
