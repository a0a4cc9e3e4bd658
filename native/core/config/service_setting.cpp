#include "config/service_setting.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "appearance/launch_appearance.h"
#include "base/files.h"

namespace qm::config {

bool is_service_origin(std::string_view text) {
    static const std::regex pattern(
        "^(https://[a-z0-9]([a-z0-9-]*[a-z0-9])?(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*|http://127\\.0\\.0\\.1)"
        "(:[1-9][0-9]{0,4})?$");
    return text.size() <= 253 && std::regex_match(text.begin(), text.end(), pattern);
}

std::string service_origin_from_settings(std::string_view settings_text) {
    auto j = nlohmann::json::parse(settings_text.begin(), settings_text.end(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return {};
    auto service = j.find("service");
    if (service == j.end() || !service->is_object()) return {};
    auto origin = service->find("origin");
    if (origin == service->end() || !origin->is_string()) return {};
    const auto& text = origin->get_ref<const std::string&>();
    return is_service_origin(text) ? text : std::string();
}

OutsideOrigins launch_outside_origins(const Result<std::filesystem::path>& app_dir) {
    OutsideOrigins origins = default_outside_origins();
    if (!app_dir) return origins;
    auto text = read_file(*app_dir / appearance::kSettingsFileName);
    if (text) origins.service = service_origin_from_settings(*text);
    return origins;
}

}  // namespace qm::config
