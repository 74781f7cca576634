#pragma once

#include "engine/types/type.h"
#include "qa/server/qa_server_client.h"

/// What every reply of the QA server begins with.
struct QaServerClient::Response {
  static void Describe(engine::Type<Response>& type);

  int success = 0;
  int code = 0;
  std::string message;
  /// Of the record that the request created.
  int insertId = 0;
};

/// The device that uploaded something.
struct QaServerClient::Device {
  static void Describe(engine::Type<Device>& type);

  std::string email;
  std::string description;
  std::string OS;
  std::string resH;
  std::string resW;
  float framerate = 0;
};

struct QaServerClient::Snapshot {
  static void Describe(engine::Type<Snapshot>& type);

  int idSnapshot = -1;
  std::string name;
  std::string description;
  Device device;
  std::string version;
  std::string creationTime;
  /// The save store's backup text.
  std::string json;
};

struct QaServerClient::SnapshotData : Response {
  static void Describe(engine::Type<SnapshotData>& type);

  Snapshot bundle;
};

struct QaServerClient::Macro {
  static void Describe(engine::Type<Macro>& type);

  /// For the log.
  std::string ToString() const;

  int idMacro = 0;
  std::string name;
  std::string description;
  Device device;
  std::string version;
  std::string creationTime;
  std::string macro;
};

/// A `Response` whose message is a record.
struct QaServerClient::MacroData {
  static void Describe(engine::Type<MacroData>& type);

  int success = 0;
  int code = 0;
  Macro message;
  int insertId = 0;
};
