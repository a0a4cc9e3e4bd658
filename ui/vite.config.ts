import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

// The build is embedded in the executable and served from app://localhost/,
// under a policy that allows no inline script.
export default defineConfig({
  plugins: [react()],
  base: "/",
  build: {
    target: "safari16",
    modulePreload: { polyfill: false },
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
