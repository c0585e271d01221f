/*
 * Assembles a running game from process-wide parts. The constructor sets up the data folder and
 * the window, then fills the shared configuration, screen, random source and services. Start
 * registers the content and builds the first scene from it, and Draw paints the interface over the
 * world.
 */
#include "app/game.h"

#include "content/game_data/built_in.h"
#include "content/locations/locations.h"
#include "content/partner/partner_root.h"
#include "content/scenes/first_scene.h"
#include "content/shop/advert_templates.h"
#include "engine/core/application.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/draw_world.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/fonts.h"
#include "services/cloud/http_analytics.h"
#include "services/cloud/http_remote_config.h"
#include "services/files/data_folder.h"
#include "services/http/curl_http.h"
#include "services/notifications/desktop_notifications.h"
#include "services/secrets/keyring_secrets.h"
#include "services/settings/sqlite_settings.h"
#include "simulation/business.h"
#include "tutorial_shop/adverts/advertising.h"
#include "zentara/zentara_controller.h"

namespace vestiq {

Game::Game(const Options& options, Window::Kind kind, std::shared_ptr<IClock> clock, uint64_t seed)
    : folder(std::make_shared<DataFolder>(options.data)),
      window(kind, options.size, Application().name),
      phone(std::move(clock)),
      notifications(std::make_shared<DesktopNotifications>(GetApplication().name)) {
    // The members, the window among them, already exist when this throws, so they are destroyed on
    // the way out. RunProgram prints the message as its one line.
    if (auto problem = Shared<Fonts>().Problem()) throw std::runtime_error(*problem);
    // Must precede ProvideServices, which reads the CA file and the service URLs from this shared
    // copy.
    GetConfiguration() = options.configuration;
    GetScreen().size = window.PixelSize();
    Random() = RandomSource(seed);
    Culture::SetDecimalSeparator(Culture::DeviceDecimalSeparator());
    ProvideServices();
}

void Game::ProvideServices() {
    Services::Provide<IFiles>(folder);
    Services::Provide<ISettings>(std::make_shared<SqliteSettings>(folder->Path() / "settings.db"));
    Services::Provide<IHttp>(std::make_shared<CurlHttp>(GetConfiguration().caFile));
    Services::Provide<ILocalNotifications>(notifications);
    ProvidePartnerServices();
}

// None of them does anything until the partner layer asks. Each data folder has a login of its own in the keyring.
void Game::ProvidePartnerServices() {
    const Configuration& configuration = GetConfiguration();
    // canonical gives one spelling to a folder reached by a relative path or a symbolic link, so
    // it keeps the same login. It throws if the folder does not exist.
    Services::Provide<ISecrets>(std::make_shared<KeyringSecrets>(std::filesystem::canonical(folder->Path())));
    Services::Provide<IRemoteConfig>(std::make_shared<HttpRemoteConfig>(configuration.remoteConfigUrl));
    // Shares the IHttp from ProvideServices, which therefore has to be registered first.
    Services::Provide<IGeneralAnalytics>(
        std::make_shared<HttpAnalytics>(configuration.analyticsUrl, Services::Share<IHttp>()));
}

void Game::Start() {
    // Registration comes first because BeforeFirstScene already instantiates the "gamedata"
    // resource.
    RegisterGameData();
    RegisterAdvertising();
    RegisterLocations();
    RegisterPartnerRoot();
    Business::BeforeFirstScene();
    Advertising::Before();
    ZentaraController::Initialize();
    BuildFirstScene();
    ZentaraController::StartLogin();
}

void Game::Draw() {
    DrawWorld(GetScreen().size);
    DrawInterface(GetScreen().size);
}

void Game::ShowDueNotifications() { notifications->ShowDue(UtcNow()); }

}  // namespace vestiq
