// The arcs of the open project: their records and building step by step
// (model/), the reading views' figures (reading/model/), and the store and
// service the page's arc screens work through.

export * from "./model";
export { ArcStore, ARC_KEYS, emptyArcRecords, type ArcKey, type ArcRecords } from "./arcStore";
export { ArcService, type ArcSession, type ArcEditOptions } from "./arcService";
