// The frame every composed picture shares: the SVG root with its namespaces
// and the radial fade mask towards the edges.

import { fmt } from "../index";

export function svgRoot(width: number, height: number, defs: string, body: string): string {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${fmt(width)}" height="${fmt(height)}" viewBox="0 0 ${fmt(width)} ${fmt(height)}">` +
    defs +
    body +
    "</svg>"
  );
}

/** A radial fade: white at the centre and out to `inner`, black at the rim, scaled vertically by `squash` about its centre. */
export function fadeGradient(id: string, cx: number, cy: number, r: number, inner: number, squash: number): string {
  const t =
    squash === 1 ? "" : ` gradientTransform="translate(${fmt(cx)} ${fmt(cy)}) scale(1 ${fmt(squash)}) translate(${fmt(-cx)} ${fmt(-cy)})"`;
  return (
    `<radialGradient id="${id}" gradientUnits="userSpaceOnUse" cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}"${t}>` +
    `<stop offset="0" stop-color="#fff"/><stop offset="${fmt(inner, 3)}" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>`
  );
}

export function fadeMask(maskId: string, gradient: string, gradientId: string, width: number, height: number): string {
  return (
    `<defs>${gradient}<mask id="${maskId}" maskUnits="userSpaceOnUse" x="0" y="0" width="${fmt(width)}" height="${fmt(height)}">` +
    `<rect x="0" y="0" width="${fmt(width)}" height="${fmt(height)}" fill="url(#${gradientId})"/></mask></defs>`
  );
}
