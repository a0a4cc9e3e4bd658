/// <reference types="node" />
import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";
import type { Plugin } from "vite";
import react from "@vitejs/plugin-react";
import { dictionaryPlugin } from "./scripts/dictionaries.js";

// The pagination engine of the book PDF is a fixed-name static asset, taken
// straight from its package so it can never drift from the installed version.
function pagedEngine(): Plugin {
  const name = "vendor/pagedjs/paged.polyfill.min.js";
  const file = decodeURIComponent(new URL("./node_modules/pagedjs/dist/paged.polyfill.min.js", import.meta.url).pathname);
  return {
    name: "qm-paged-engine",
    configureServer(server) {
      server.middlewares.use(`/${name}`, (_req, res) => {
        res.setHeader("Content-Type", "text/javascript");
        res.end(readFileSync(file));
      });
    },
    generateBundle() {
      this.emitFile({ type: "asset", fileName: name, source: readFileSync(file) });
    },
  };
}

// The map library's worker runs as a module of its own, with the code it
// shares with the page beside it; both are served from the application's
// assets under the library's version, never from a CDN.
function mapWorker(): Plugin {
  const dist = (file: string) => decodeURIComponent(new URL(`./node_modules/maplibre-gl/dist/${file}`, import.meta.url).pathname);
  const version = (JSON.parse(readFileSync(dist("../package.json"), "utf8")) as { version: string }).version;
  const files = ["maplibre-gl-worker.mjs", "maplibre-gl-shared.mjs"];
  return {
    name: "qm-map-worker",
    configureServer(server) {
      for (const file of files)
        server.middlewares.use(`/maplibre/${version}/${file}`, (_req, res) => {
          res.setHeader("Content-Type", "text/javascript");
          res.end(readFileSync(dist(file)));
        });
    },
    generateBundle() {
      for (const file of files) this.emitFile({ type: "asset", fileName: `maplibre/${version}/${file}`, source: readFileSync(dist(file)) });
    },
  };
}

// The build is embedded in the executable and served from app://localhost/,
// under a policy that allows no inline script.
export default defineConfig({
  plugins: [react(), pagedEngine(), mapWorker(), dictionaryPlugin()],
  base: "/",
  build: {
    target: "safari16",
    // The loader fetches each module once, when it is first imported.
    modulePreload: false,
    assetsInlineLimit: 0,
    sourcemap: false,
    chunkSizeWarningLimit: 4096,
    // The print window's page is a page of its own beside the application.
    rolldownOptions: {
      input: {
        index: decodeURIComponent(new URL("./index.html", import.meta.url).pathname),
        book: decodeURIComponent(new URL("./print/book.html", import.meta.url).pathname),
      },
    },
  },
  test: {
    environment: "node",
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
  },
});
