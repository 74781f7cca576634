#pragma once

#include <memory>

#include "economy/goods/product_object.h"

/// The outfit that a shop's product stands for.
struct ProductVisualConfiguration {
  static void Describe(engine::Type<ProductVisualConfiguration>& type) {
    type.Field("configId", &ProductVisualConfiguration::configId)
        .Field("product", &ProductVisualConfiguration::product);
  }

  int configId = -1;
  std::shared_ptr<ProductObject> product;
};
