#pragma once

#include <string>
#include <vector>

#include "art/cars/car_design.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {

/// A run can win the models 0 to 32.
inline constexpr int kCarModelCount = 33;
/// The showroom's special car follows them.
inline constexpr int kSpecialCarId = kCarModelCount;

/// One row of `assets/cars/cars.json`.
struct CarInfo {
    int id = 0;
    std::string name;
    float price = 0;
    float topSpeed = 0;      ///< Kilometres an hour, up to 450.
    float acceleration = 0;  ///< A rating up to 100; more is quicker.
    float ownership = 0;     ///< Percent of players said to own it, which sets its rarity.
    bool customizable = true;
    CarDesign design;
};

/// Every car by id, the special one last. Read on first use; a bad row throws `DataError`.
const std::vector<CarInfo>& CarCatalog();

std::vector<CarInfo> ReadCarCatalog(const DataNode& rows);

}  // namespace Art
