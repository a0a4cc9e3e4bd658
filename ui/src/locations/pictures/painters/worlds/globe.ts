// A world's globe as SVG: its surface or bands turned with the yaw and
// clipped to the disc, lit from the upper left, dimmed, hazed or haloed as
// its look says. Element ids start with the frame's id.

import { mixc } from "../..";
import { n1, n2, rgb } from "../format";
import { cos, sin } from "../math";
import type { Rgb } from "../painterTypes";
import type { Mark, WorldLook } from "./worldLook";

function markSvg(m: Mark, cx: number, cy: number, radius: number, yaw: number, min: number): string {
  const lon = m.lon + yaw;
  const facing = cos(m.lat) * cos(lon);
  if (facing <= 0.02) return "";
  const x = cx + radius * cos(m.lat) * sin(lon);
  const y = cy - radius * sin(m.lat);
  const rx = Math.max(min, m.size * radius * m.stretch * Math.max(0.12, cos(lon)));
  const ry = Math.max(min, m.size * radius * Math.max(0.12, cos(m.lat)));
  return `<ellipse cx="${n1(x)}" cy="${n1(y)}" rx="${n1(rx)}" ry="${n1(ry)}" fill="${rgb(m.colour)}" opacity="${n2(m.opacity * Math.min(1, 3 * facing))}"/>`;
}

function craterSvg(m: Mark, cx: number, cy: number, radius: number, yaw: number): string {
  const lon = m.lon + yaw;
  if (cos(m.lat) * cos(lon) <= 0.05) return "";
  const x = cx + radius * cos(m.lat) * sin(lon);
  const y = cy - radius * sin(m.lat);
  const rx = Math.max(0.4, m.size * radius * Math.max(0.12, cos(lon)));
  const ry = Math.max(0.4, m.size * radius * Math.max(0.12, cos(m.lat)));
  // A dark floor with a lighter rim on the lit (upper left) side.
  return `<ellipse cx="${n1(x)}" cy="${n1(y)}" rx="${n1(rx)}" ry="${n1(ry)}" fill="${rgb(m.colour)}" opacity="${n2(m.opacity)}"/><ellipse cx="${n1(x + 0.15 * rx)}" cy="${n1(y + 0.15 * ry)}" rx="${n1(0.8 * rx)}" ry="${n1(0.8 * ry)}" fill="none" stroke="rgb(236,232,224)" stroke-width="${n1(Math.max(0.3, 0.15 * rx))}" stroke-dasharray="${n1(rx)} ${n1(2 * rx)}" opacity="0.35"/>`;
}

function bandsSvg(look: WorldLook, cx: number, cy: number, radius: number, yaw: number): string {
  const n = look.bands.length;
  const out: string[] = [];
  for (let i = 0; i < n; i++) {
    const y0 = cy - radius + (2 * radius * i) / n;
    const h = (2 * radius) / n;
    const c = mixc(look.base, look.bands[i]!, look.contrast);
    out.push(`<rect x="${n1(cx - radius)}" y="${n1(y0)}" width="${n1(2 * radius)}" height="${n1(h + 0.6)}" fill="${rgb(c)}"/>`);
    // Wavy edges between bands, drifting with the turn.
    if (i > 0) {
      const w = (2 * radius) / 6;
      const phase = ((yaw * radius) / 3) % w;
      const parts: string[] = [`M${n1(cx - radius - w + phase)} ${n1(y0)}`];
      for (let k = 0; k < 8; k++) parts.push(`q${n1(w / 4)} ${n1(0.18 * h * (k % 2 ? 1 : -1))} ${n1(w / 2)} 0t${n1(w / 2)} 0`);
      out.push(
        `<path d="${parts.join("")}" fill="none" stroke="${rgb(mixc(c, look.bands[(i + 1) % n]!, 0.5))}" stroke-width="${n1(Math.max(0.5, 0.25 * h))}" opacity="0.60"/>`,
      );
    }
  }
  return out.join("");
}

export interface GlobeDefs {
  defs: string;
  body: string;
}

/** The globe centred at (cx, cy) with this radius; `fine` adds the relief texture. */
export function globeSvg(
  id: string,
  look: WorldLook,
  cx: number,
  cy: number,
  radius: number,
  yaw: number,
  fine: boolean,
  seed: number,
): GlobeDefs {
  const defs: string[] = [
    `<clipPath id="${id}wclip"><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}"/></clipPath>`,
    `<radialGradient id="${id}wlit" cx="0.34" cy="0.3" r="0.8"><stop offset="0" stop-color="white" stop-opacity="0.28"/><stop offset="0.42" stop-color="white" stop-opacity="0.00"/><stop offset="0.78" stop-color="black" stop-opacity="0.35"/><stop offset="1" stop-color="black" stop-opacity="0.75"/></radialGradient>`,
  ];
  const relief = look.relief > 0 && fine && radius > 8;
  if (relief)
    defs.push(
      `<filter id="${id}wrelief" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="${(4 / radius).toFixed(4)}" numOctaves="3" seed="${seed}" result="n"/>`,
      `<feDiffuseLighting in="n" surfaceScale="${look.relief}" lighting-color="white" result="l"><feDistantLight azimuth="225" elevation="50"/></feDiffuseLighting>`,
      `<feComposite in="SourceGraphic" in2="l" operator="arithmetic" k1="1.1" k2="0" k3="0" k4="0"/></filter>`,
    );
  if (look.halo)
    defs.push(
      `<radialGradient id="${id}whalo"><stop offset="0.6" stop-color="${rgb(look.halo)}" stop-opacity="0.55"/><stop offset="1" stop-color="${rgb(look.halo)}" stop-opacity="0.00"/></radialGradient>`,
    );
  const min = fine ? 0.5 : 0.3;
  const surface: string[] = [`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="${rgb(look.base)}"/>`];
  if (look.bands.length > 0) surface.push(bandsSvg(look, cx, cy, radius, yaw));
  for (const m of look.patches) surface.push(markSvg(m, cx, cy, radius, yaw, min));
  for (const m of look.craters) surface.push(craterSvg(m, cx, cy, radius, yaw));
  for (const m of look.glow) surface.push(markSvg(m, cx, cy, radius, yaw, min));
  for (const m of look.storms) surface.push(markSvg(m, cx, cy, radius, yaw, min));
  if (look.caps)
    for (const s of [-1, 1])
      surface.push(
        `<ellipse cx="${n1(cx)}" cy="${n1(cy + s * 0.93 * radius)}" rx="${n1(0.42 * radius)}" ry="${n1(0.16 * radius)}" fill="rgb(240,244,248)" opacity="0.92"/>`,
      );
  for (const m of look.clouds) surface.push(markSvg(m, cx, cy, radius, yaw, min));
  const body: string[] = [];
  if (look.halo) body.push(`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(1.35 * radius)}" fill="url(#${id}whalo)"/>`);
  body.push(`<g clip-path="url(#${id}wclip)">`, relief ? `<g filter="url(#${id}wrelief)">${surface.join("")}</g>` : surface.join(""));
  if (look.haze > 0)
    body.push(`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="${rgb(look.hazeColour)}" opacity="${n2(look.haze)}"/>`);
  body.push(`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="url(#${id}wlit)"/>`);
  if (look.dim > 0) body.push(`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="black" opacity="${n2(look.dim)}"/>`);
  body.push(`</g>`);
  if (look.aurora) {
    const green: Rgb = [120, 255, 170];
    for (const s of [-1, 1])
      body.push(
        `<ellipse cx="${n1(cx)}" cy="${n1(cy + s * 0.86 * radius)}" rx="${n1(0.38 * radius)}" ry="${n1(0.1 * radius)}" fill="none" stroke="${rgb(green)}" stroke-width="${n1(Math.max(1, 0.05 * radius))}" opacity="0.70"/>`,
      );
  }
  return { defs: `<defs>${defs.join("")}</defs>`, body: body.join("") };
}
