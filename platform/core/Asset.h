#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A loaded asset as the resource module hands it out. Kinds the platform knows derive from it; other
// layers wrap their own types in AssetOf<T>, so the resource module needs to know none of them.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    std::string m_path;
};

// A text or binary file taken as it is (configuration, dictionaries, data tables, version data).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::string Text() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    std::vector<std::uint8_t> m_bytes;
};

template <class T>
class AssetOf : public Asset {
public:
    explicit AssetOf(std::shared_ptr<T> value) : m_value(std::move(value)) {}
    const std::shared_ptr<T>& Value() const { return m_value; }

private:
    std::shared_ptr<T> m_value;
};

// The value of an AssetOf<T>, or null when the asset is missing or of another kind.
template <class T>
std::shared_ptr<T> AssetValue(const std::shared_ptr<Asset>& asset) {
    auto typed = std::dynamic_pointer_cast<AssetOf<T>>(asset);
    return typed ? typed->Value() : nullptr;
}

}  // namespace plat
