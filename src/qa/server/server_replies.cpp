/*
 * Registers the fields of the QA server's records with the engine's type description. A snapshot
 * and a macro each hold a `Device`, so its description is used inside theirs, while `SnapshotData`
 * and `MacroData` wrap one record in the reply's status fields. The names are strings of their
 * own: renaming a member doesn't change them.
 */
#include "qa/server/server_replies.h"

void QaServerClient::Response::Describe(engine::Type<Response>& type) {
  type.Field("success", &Response::success)
      .Field("code", &Response::code)
      .Field("message", &Response::message)
      .Field("insertId", &Response::insertId);
}

void QaServerClient::Device::Describe(engine::Type<Device>& type) {
  type.Field("email", &Device::email)
      .Field("description", &Device::description)
      .Field("OS", &Device::OS)
      .Field("resH", &Device::resH)
      .Field("resW", &Device::resW)
      .Field("framerate", &Device::framerate);
}

void QaServerClient::Snapshot::Describe(engine::Type<Snapshot>& type) {
  type.Field("idSnapshot", &Snapshot::idSnapshot)
      .Field("name", &Snapshot::name)
      .Field("description", &Snapshot::description)
      .Field("device", &Snapshot::device)
      .Field("version", &Snapshot::version)
      .Field("creationTime", &Snapshot::creationTime)
      .Field("json", &Snapshot::json);
}

// `Base<Response>` brings in the four status fields, so just the bundle is added here.
void QaServerClient::SnapshotData::Describe(engine::Type<SnapshotData>& type) {
  type.Base<Response>().Field("bundle", &SnapshotData::bundle);
}

void QaServerClient::Macro::Describe(engine::Type<Macro>& type) {
  type.Field("idMacro", &Macro::idMacro)
      .Field("name", &Macro::name)
      .Field("description", &Macro::description)
      .Field("device", &Macro::device)
      .Field("version", &Macro::version)
      .Field("creationTime", &Macro::creationTime)
      .Field("macro", &Macro::macro);
}

// The device goes in by its description alone; its email, OS and screen size stay out.
std::string QaServerClient::Macro::ToString() const {
  return fmt::format("IDMacro: {}Name: {}Description: {}device: {}version: {}creationTime: {}macro: {}",
                     idMacro, name, description, device.description, version, creationTime, macro);
}

// Lists the status fields itself, because `message` is a `Macro` here and a string in `Response`.
void QaServerClient::MacroData::Describe(engine::Type<MacroData>& type) {
  type.Field("success", &MacroData::success)
      .Field("code", &MacroData::code)
      .Field("message", &MacroData::message)
      .Field("insertId", &MacroData::insertId);
}
