#pragma once

#include "engine/scene/component.h"
#include "flowkit/writer/writer_listener.h"

/// Tells when the writer above it has typed a line out.
class PuddleWritingListener final : public engine::Component, public Flowkit::IWriterListener {
 public:
  engine::Event<> OnAllWordsWrittenEvent;

  void OnAllWordsWritten() override { OnAllWordsWrittenEvent.Invoke(); }
};
