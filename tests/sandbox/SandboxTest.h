#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/Service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace sandbox {

/// A folder that is removed with all that it holds.
struct TempFolder {
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velmora-sandbox-XXXXXX";
        path = ::mkdtemp(name.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// A fresh sandbox, whose commands are called without the wire.
class SandboxTest : public testing::Test {
protected:
    /// The "msg" of a command that must succeed.
    Json ok(const std::string& service, const std::string& method, std::vector<Param> params = {}) {
        const Json reply = Json::parse(m_server.call(service, method, std::move(params)));
        EXPECT_EQ(reply["errorCode"], 0) << method << ": " << reply;
        return reply["msg"];
    }

    /// The text of a command that must be refused.
    std::string refusal(const std::string& service, const std::string& method, std::vector<Param> params = {}) {
        const Json reply = Json::parse(m_server.call(service, method, std::move(params)));
        EXPECT_EQ(reply["errorCode"], static_cast<int>(kRefused)) << method << ": " << reply;
        return reply["msg"].is_string() ? reply["msg"] : "";
    }

    Sandbox m_server{Options::forTests()};
    const int m_veteran = m_server.player("veteran").id;
};

}  // namespace sandbox
