// Stem images made into files: drawn on a canvas once the faces are loaded,
// encoded as PNG or JPEG, marked 72 dpi.

import { jpegAt72Dpi, pngAt72Dpi } from "../model";
import { drawStemCard, type CardArt, type LoadedImage } from "./drawCard";
import { drawStemSheet, type SheetArt } from "./drawSheet";
import { canvasFace, chromeFace, loadFaces } from "./typefaceFont";
import type { Ctx } from "./paper";

export const SHEET_WIDTH = 3000;
export const SHEET_HEIGHT = 4000;

function canvasOf(width: number, height: number): { canvas: HTMLCanvasElement; ctx: Ctx } {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("No canvas");
  return { canvas, ctx };
}

function blobOf(canvas: HTMLCanvasElement, type: string, quality?: number): Promise<Blob> {
  return new Promise((resolve, reject) =>
    canvas.toBlob((b) => (b ? resolve(b) : reject(new Error("Could not encode the image"))), type, quality),
  );
}

/** The canvas as a 72 dpi PNG or JPEG (quality 0.92). */
export async function encodeCanvas(canvas: HTMLCanvasElement, kind: "png" | "jpeg"): Promise<Uint8Array> {
  const blob = await blobOf(canvas, kind === "jpeg" ? "image/jpeg" : "image/png", kind === "jpeg" ? 0.92 : undefined);
  const bytes = new Uint8Array(await blob.arrayBuffer());
  return kind === "jpeg" ? jpegAt72Dpi(bytes) : pngAt72Dpi(bytes);
}

/** A picture from a data URL or address, decoded; null when it cannot be read. */
export function loadPicture(src: string | null): Promise<LoadedImage | null> {
  if (!src) return Promise.resolve(null);
  return new Promise((resolve) => {
    const img = new Image();
    img.onload = () => resolve({ source: img, width: img.naturalWidth, height: img.naturalHeight });
    img.onerror = () => resolve(null);
    img.src = src;
  });
}

function facesOf(font: string): string[] {
  const face = canvasFace(font);
  const ui = chromeFace();
  return [face.font(48), ui.font(48, 450), ui.font(48, 600), ui.font(48, 650)];
}

/** The stem sheet's 3000 × 4000 PNG at 72 dpi. */
export async function stemSheetPng(art: SheetArt): Promise<Uint8Array> {
  await loadFaces(facesOf(art.font));
  const { canvas, ctx } = canvasOf(SHEET_WIDTH, SHEET_HEIGHT);
  drawStemSheet(ctx, SHEET_WIDTH, SHEET_HEIGHT, art);
  return encodeCanvas(canvas, "png");
}

/** Draws a card on a canvas of its size (fonts awaited first). */
export async function drawCardCanvas(art: CardArt, width: number, height: number, canvas?: HTMLCanvasElement): Promise<HTMLCanvasElement> {
  await loadFaces(facesOf(art.stem.font));
  const target = canvas ?? canvasOf(width, height).canvas;
  target.width = width;
  target.height = height;
  const ctx = target.getContext("2d");
  if (!ctx) throw new Error("No canvas");
  drawStemCard(ctx, width, height, art);
  return target;
}

/** A studio card as file bytes in the design's format. */
export async function stemCardFile(art: CardArt, width: number, height: number): Promise<Uint8Array> {
  const canvas = await drawCardCanvas(art, width, height);
  return encodeCanvas(canvas, art.design.format === "jpeg" ? "jpeg" : "png");
}
