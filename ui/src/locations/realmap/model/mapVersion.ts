// The map library's version, which names the folder its worker is served from.
export const MAPLIBRE_VERSION = "6.11.2";
export const WORKER_PATH = `/maplibre/${MAPLIBRE_VERSION}/maplibre-gl-worker.mjs`;
