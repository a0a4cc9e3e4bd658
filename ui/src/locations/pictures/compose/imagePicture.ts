// The writer's own picture as a feature: drawn only from a base64 data URL
// of a WebP, PNG or JPEG picture, faded at its edges like the painted ones.

import { engineSin, fmt, type PictureLook } from "../index";
import type { ComposedPicture, ComposeOptions } from "./composeFeature";
import { fadeGradient, fadeMask, svgRoot } from "./svgFrame";

const SAFE_PICTURE = /^data:image\/(?:webp|png|jpeg);base64,[A-Za-z0-9+/]+={0,2}$/;

/** Whether a text may stand in the picture's address: nothing else from a file reaches the SVG. */
export function isSafePicture(src: unknown): src is string {
  return typeof src === "string" && SAFE_PICTURE.test(src);
}

export function imagePicture(look: PictureLook, o: Required<ComposeOptions>): ComposedPicture {
  const src = look.choices.img;
  if (!isSafePicture(src)) return { svg: "", live: "" };
  const { width, height, routeKm, fade } = o;
  const u = Math.min(0.42 * width, 460);
  const p = ((look.widthKm ?? 10) / 2) * ((2 * u) / routeKm);
  const G = p * Math.max(1, 70 / p) * 1.9;
  const M = 0.75 * G;
  const x = width / 2 - G / 2;
  const y = 0.6 * height - M * (0.35 + 0.6 * engineSin((look.tilt * Math.PI) / 180));
  const grad = fadeGradient("wfFadeG", x + G / 2, y + M / 2, G / 2, Math.max(0.15, 0.62 - fade / 250), M / G);
  const body =
    `<g mask="url(#wfFade)"><image x="${fmt(x)}" y="${fmt(y)}" width="${fmt(G)}" height="${fmt(M)}" ` +
    `preserveAspectRatio="xMidYMid slice" xlink:href="${src}"/></g>`;
  return { svg: svgRoot(width, height, fadeMask("wfFade", grad, "wfFadeG", width, height), body), live: "" };
}
