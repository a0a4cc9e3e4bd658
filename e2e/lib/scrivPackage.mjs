// A small Scrivener package laid out as the application's own exporter
// writes one: the project file, and an RTF document per item with text.
import { mkdirSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { pressKeys, typeText } from "./keys.mjs";
import { openDialogWindow } from "./openDialog.mjs";
import { sleep } from "./wait.mjs";

/** The keys of File ▸ Import Scrivener Project…. */
export const IMPORT_SCRIV_KEYS = ["F10", "Right", ...Array(6).fill("Down"), "Return"];

const HEADER =
  "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2870\n{\\fonttbl\\f0\\froman\\fcharset0 TimesNewRomanPSMT;}\n{\\colortbl;\\red255\\green255\\blue255;}\n";
const para = (text) => `\\pard\\fi720\\sl264\\slmult1\\pardirnatural\\partightenfactor0\n\\f0\\fs24 \\cf0 ${text}\\\n`;
const rtf = (...paras) => HEADER + paras.map(para).join("") + "}";

const item = (id, type, title, kids = [], icon = null) =>
  `<BinderItem UUID="${id}" Type="${type}"><Title>${title}</Title><MetaData>${icon ? `<IconFileName>${icon}</IconFileName>` : ""}` +
  `<IncludeInCompile>Yes</IncludeInCompile></MetaData>${kids.length ? `<Children>${kids.join("")}</Children>` : ""}</BinderItem>`;

const SCRIVX =
  '<?xml version="1.0" encoding="UTF-8"?>\n<ScrivenerProject Version="2.0"><Binder>' +
  item("D0", "DraftFolder", "Manuscript", [
    item("C1", "Folder", "Harbour Lights", [item("S1", "Text", "The Late Ferry"), item("S2", "Text", "Fog on the Quay")]),
    item("C2", "Folder", "The Crossing", [item("S3", "Text", "Engine Trouble")]),
  ]) +
  item("K0", "Folder", "Characters", [item("K1", "Text", "Maren Holt"), item("K2", "Text", "Character Sketch")], "Characters") +
  item("P0", "Folder", "Places", [item("P1", "Text", "Gull Pier")], "Locations") +
  item("R0", "ResearchFolder", "Research") +
  item("T0", "TrashFolder", "Trash") +
  "</Binder></ScrivenerProject>\n";

const DOCS = {
  S1: rtf("The ferry was {\\b late} again, and Maren\\uc0\\u8217 s lamp {\\i flickered}.", "Nobody waited on the pier."),
  S2: rtf("Fog rolled over the quay."),
  S3: rtf("The engine coughed twice."),
  K1: rtf("Harbour pilot, forty, stubborn."),
  P1: rtf("Wet planks and a broken bell."),
};

/** Writes "Storm Harbour.scriv" into `dir` and returns its path. */
export function writeScrivPackage(dir) {
  const pkg = join(dir, "Storm Harbour.scriv");
  mkdirSync(join(pkg, "Files", "Data"), { recursive: true });
  mkdirSync(join(pkg, "Settings"), { recursive: true });
  writeFileSync(join(pkg, "Storm Harbour.scrivx"), SCRIVX);
  writeFileSync(join(pkg, "Files", "version.txt"), "23");
  for (const [id, text] of Object.entries(DOCS)) {
    mkdirSync(join(pkg, "Files", "Data", id), { recursive: true });
    writeFileSync(join(pkg, "Files", "Data", id, "content.rtf"), text);
  }
  return pkg;
}

/**
 * Chooses the package in the home folder with the mouse, as the folder
 * dialog's location field only completes a folder's name: Home in the side
 * bar, the package's row (the only folder the filter shows), then Open.
 */
export async function choosePackage(mainId) {
  const chooser = await openDialogWindow(mainId);
  await sleep(800);
  const geometry = execFileSync("xdotool", ["getwindowgeometry", "--shell", chooser], { encoding: "utf8" });
  const value = (key) => Number(new RegExp(`${key}=(-?\\d+)`).exec(geometry)[1]);
  const click = async (x, y) => {
    execFileSync("xdotool", ["mousemove", String(x), String(y), "click", "1"]);
    await sleep(700);
  };
  const [left, top, right, bottom] = [value("X"), value("Y"), value("X") + value("WIDTH"), value("Y") + value("HEIGHT")];
  await click(left + 43, top + 59);
  await click(left + 260, top + 84);
  await click(right - 36, bottom - 24);
}
