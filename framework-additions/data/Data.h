#pragma once

#include <string>
#include <typeinfo>

#include "framework-additions/data/IData.h"

// Base of every data object (the design-data modules and the profile module). Register each concrete
// type under its full name so that the data component can make it from the scene's list:
//     static plat::TypeRegistration<DataPlayer, ::Data> s_reg("Varnel.Data.DataPlayer");
class Data : public IData {
public:
    std::string Name() const override { return TypeNameOf(typeid(*this)); }

    // "Varnel::Data::DataPlayer" written as "Varnel.Data.DataPlayer".
    static std::string TypeNameOf(const std::type_info& type);
};
