#pragma once

#include <string>

// A data object driven by the data module: one per type, through one lifecycle.
class IData {
public:
    virtual ~IData() = default;
    // The full runtime type name, namespace included ("Varnel.Data.DataPlayer").
    virtual std::string Name() const = 0;
    virtual void Init() = 0;
    virtual void Preload() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Shutdown() = 0;
};
