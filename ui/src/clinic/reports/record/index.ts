// The Writing Record: the hash-chained record of how the open project was
// written, the store the planner page keeps it in and its feature record.

export * from "./model";
export {
  WritingRecordStore,
  DEV_TICK_MS,
  type BeatWriterRecordHooks,
  type ManuscriptRecordHooks,
  type RecordMirror,
  type WritingRecordDeps,
  type WritingRecordSnapshot,
} from "./writingRecordStore";
export { desktopRecordMirror, storageRecordMirror } from "./recordMirror";
export { writingRecordOf, writingRecordFeature } from "./pageWritingRecord";
