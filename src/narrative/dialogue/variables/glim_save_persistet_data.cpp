/*
 * Describes the command to authors: a single variable by its path, or by its key if it has none,
 * and three as "3 variables".
 */
#include "narrative/dialogue/variables/glim_save_persistet_data.h"

#include "narrative/dialogue/variables/save_manager_link.h"

void GlimSavePersistetData::Describe(engine::Type<GlimSavePersistetData>& type) {
  type.Base<Command>().Field("variables", &GlimSavePersistetData::variables);
}

std::string GlimSavePersistetData::GetSummary() const {
  if (variables.size() == 1) return SaveManagerLink().PathOf(variables.front()).value_or(variables.front());
  return variables.empty() ? "" : fmt::format("{} variables", variables.size());
}
