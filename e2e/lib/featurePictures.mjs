// World-feature pictures made outside the tests: the interface's own
// composer loaded into Node, and the web view's raster path (the SVG drawn
// onto a canvas, its PNG encoded and cropped by the shell's encode_webp),
// exactly as the running application rasters a feature's picture.
import { join } from "node:path";

/** Loads the interface's picture modules through Vite, with every painter registered. */
export async function loadComposer(root) {
  const { createServer } = await import(join(root, "ui/node_modules/vite/dist/node/index.js"));
  const vite = await createServer({ root: join(root, "ui"), configFile: false, logLevel: "error", server: { middlewareMode: true } });
  const load = (path) => vite.ssrLoadModule(path);
  const painted = await load("/src/locations/pictures/painters/paintedKinds.ts");
  painted.registerPainters();
  return {
    pictures: await load("/src/locations/pictures/index.ts"),
    compose: await load("/src/locations/pictures/compose/index.ts"),
    cache: await load("/src/locations/pictures/cache/index.ts"),
    editor: await load("/src/locations/featureeditor/model/editorRules.ts"),
    close: () => vite.close(),
  };
}

/**
 * Rasters `svg` at `scale` × its `width` × `height` in the page and hands back
 * encode_webp's reply ({data, x, y, width, height} in bitmap pixels) or {error}.
 * With `keepFrame` two corner pixels are all but transparent, so the crop keeps the whole frame.
 */
export function rasterInWindow(driver, svg, width, height, scale, keepFrame) {
  return driver.executeAsyncScript(
    `const [svg, width, height, scale, keepFrame, done] = arguments;
     const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
     const img = new Image();
     img.onerror = () => { URL.revokeObjectURL(url); done({ error: "the feature's picture did not draw" }); };
     img.onload = async () => {
       URL.revokeObjectURL(url);
       const canvas = Object.assign(document.createElement("canvas"), { width: Math.round(scale * width), height: Math.round(scale * height) });
       const ctx = canvas.getContext("2d");
       ctx.drawImage(img, 0, 0, canvas.width, canvas.height);
       if (keepFrame) {
         ctx.fillStyle = "rgba(0,0,0,0.004)";
         ctx.fillRect(0, 0, 1, 1);
         ctx.fillRect(canvas.width - 1, canvas.height - 1, 1, 1);
       }
       try {
         const reply = await window.webkit.messageHandlers.ipc.postMessage({ cmd: "encode_webp", args: { pngBase64: canvas.toDataURL("image/png"), quality: 82 } });
         done(reply);
       } catch (e) {
         done({ error: String(e) });
       }
     };
     img.src = url;`,
    svg,
    width,
    height,
    scale,
    keepFrame,
  );
}
