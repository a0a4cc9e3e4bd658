#include "dispatch/command_table.h"

#include <stdexcept>

namespace qm::dispatch {

CommandTable::CommandTable(size_t min_len, size_t max_len) : m_min_len(min_len), m_max_len(max_len) {}

void CommandTable::add(std::string name, Wrapper wrapper) {
    if (name.size() < m_min_len || name.size() > m_max_len)
        throw std::logic_error("command name outside the table's length rule: " + name);
    if (!m_wrappers.emplace(std::move(name), std::move(wrapper)).second)
        throw std::logic_error("command registered twice");
}

void CommandTable::add_sync(std::string name, SyncWrapper wrapper) {
    std::string command = name;
    add(std::move(name), [command, wrapper = std::move(wrapper)](const Json& args, const CallContext& ctx, Reply reply) {
        Answer answer;
        try {
            Args reader(command, args);
            answer = wrapper(reader, ctx);
        } catch (const ArgError& e) {
            answer = Answer::failure(e.what());
        }
        reply(std::move(answer));
    });
}

Dispatched CommandTable::dispatch(std::string_view name, const Json& args, const CallContext& ctx, Reply reply) const {
    if (name.size() < m_min_len || name.size() > m_max_len) return Dispatched::NotFound;
    auto it = m_wrappers.find(name);
    if (it == m_wrappers.end()) return Dispatched::NotFound;
    it->second(args, ctx, std::move(reply));
    return Dispatched::Handled;
}

bool CommandTable::contains(std::string_view name) const { return m_wrappers.find(name) != m_wrappers.end(); }

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : m_wrappers) out.push_back(name);
    return out;
}

std::string unknown_command_text(std::string_view name) {
    return "command " + std::string(name) + " not found";
}

}  // namespace qm::dispatch
