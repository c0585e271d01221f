/*
 * Stores, finds and clears secrets through libsecret, each under the pair of profile and name. The
 * calls block and share one cancellable, which is not reset, so cancelling is final. A GError that
 * a call reports is turned into a KeyringError.
 */
#include "services/secrets/keyring.h"

#include <libsecret/secret.h>

namespace vestiq {
namespace {

const SecretSchema* Schema() {
    // Attributes not set here stay zero, and the null name ends the list. The two names must match
    // those passed in the calls below.
    static const SecretSchema kSchema = [] {
        SecretSchema schema{};
        schema.name = "com.quillabyworks.vestiq";
        schema.attributes[0] = {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema.attributes[1] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return schema;
    }();
    return &kSchema;
}

// The exception copies the message, so the caller's g_autoptr can free the error while the stack
// unwinds.
void ThrowIfFailed(const GError* error) {
    if (error) throw KeyringError(error->message);
}

}  // namespace

// Owns the GCancellable and keeps its type out of the header.
struct Keyring::Cancellation {
    ~Cancellation() { g_object_unref(handle); }

    GCancellable* handle = g_cancellable_new();
};

Keyring::Keyring(std::string profile) : profile(std::move(profile)), cancellation(std::make_unique<Cancellation>()) {}

Keyring::~Keyring() { secret_service_disconnect(); }

// A search, unlike a lookup, tells a locked keyring from an empty one, and never opens a prompt.
std::optional<std::string> Keyring::Read(const std::string& name) {
    g_autoptr(GError) error = nullptr;
    g_autolist(GObject) items =
        secret_password_search_sync(Schema(), SECRET_SEARCH_LOAD_SECRETS, cancellation->handle, &error, "profile",
                                    profile.c_str(), "name", name.c_str(), nullptr);
    ThrowIfFailed(error);
    // No items and no error means that nothing is stored under this name.
    if (!items) return std::nullopt;

    g_autoptr(SecretValue) value =
        secret_retrievable_retrieve_secret_sync(SECRET_RETRIEVABLE(items->data), cancellation->handle, &error);
    const char* text = value ? secret_value_get_text(value) : nullptr;
    // An item exists, so returning nullopt would wrongly say that there is none. A failed
    // retrieval and an item without text both end here.
    if (!text) throw KeyringError("it is locked");
    return text;
}

void Keyring::Store(const std::string& name, const std::string& value) {
    g_autoptr(GError) error = nullptr;
    // The attributes are pairs of name and value, ended by nullptr.
    bool stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Vestiq partner login", value.c_str(),
                                             cancellation->handle, &error, "profile", profile.c_str(), "name",
                                             name.c_str(), nullptr);
    ThrowIfFailed(error);
    if (!stored) throw KeyringError("it stayed locked");
}

void Keyring::Delete(const std::string& name) {
    g_autoptr(GError) error = nullptr;
    // The result is not used, because false without an error means that nothing matched, and then
    // there is nothing to delete.
    secret_password_clear_sync(Schema(), cancellation->handle, &error, "profile", profile.c_str(), "name", name.c_str(),
                               nullptr);
    ThrowIfFailed(error);
}

void Keyring::Cancel() { g_cancellable_cancel(cancellation->handle); }

}  // namespace vestiq
