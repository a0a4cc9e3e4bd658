// The package's project document (".scrivx"): the binder as nested items and
// the label, status, metadata and keyword tables it refers to.

import { escapeXml } from "../docx/xmlText";
import { SCRIV_LABELS, SCRIV_META_FIELDS, SCRIV_STATUSES, walkBinder, type BinderItem } from "./binderItem";

/** The keywords of a binder, numbered from 0 in depth-first order of first appearance. */
export function keywordIds(items: readonly BinderItem[]): Map<string, number> {
  const ids = new Map<string, number>();
  for (const item of walkBinder(items)) for (const k of item.keywords) if (!ids.has(k)) ids.set(k, ids.size);
  return ids;
}

const pad = (n: number, w = 2): string => String(Math.trunc(Math.abs(n))).padStart(w, "0");

/** A local time as "2026-12-28 01:05:09 +0100". */
export function scrivTime(date: Date): string {
  const offset = -date.getTimezoneOffset();
  const sign = offset < 0 ? "-" : "+";
  return (
    `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())} ` +
    `${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())} ${sign}${pad(offset / 60)}${pad(offset % 60)}`
  );
}

const el = (indent: number, name: string, value: string | number, attrs = ""): string =>
  `${"    ".repeat(indent)}<${name}${attrs}>${escapeXml(String(value))}</${name}>`;

function itemXml(item: BinderItem, depth: number, now: string, keywords: ReadonlyMap<string, number>): string[] {
  const i = "    ".repeat(depth);
  const lines = [
    `${i}<BinderItem UUID="${escapeXml(item.uuid)}" Type="${item.type}" Created="${escapeXml(now)}" Modified="${escapeXml(now)}">`,
  ];
  lines.push(el(depth + 1, "Title", item.title), `${i}    <MetaData>`);
  const meta = SCRIV_META_FIELDS.filter((f) => item.meta[f.id] !== undefined);
  if (meta.length > 0) {
    lines.push(`${i}        <CustomMetaData>`);
    for (const f of meta) {
      lines.push(
        `${i}            <MetaDataItem>`,
        el(depth + 4, "FieldID", f.id),
        el(depth + 4, "Value", item.meta[f.id] ?? ""),
        `${i}            </MetaDataItem>`,
      );
    }
    lines.push(`${i}        </CustomMetaData>`);
  }
  if (item.icon) lines.push(el(depth + 2, "IconFileName", item.icon));
  if (item.label) lines.push(el(depth + 2, "LabelID", SCRIV_LABELS.indexOf(item.label)));
  if (item.status) lines.push(el(depth + 2, "StatusID", (SCRIV_STATUSES as readonly string[]).indexOf(item.status)));
  lines.push(el(depth + 2, "IncludeInCompile", item.compile ? "Yes" : "No"), `${i}    </MetaData>`);
  if (item.keywords.length > 0) {
    lines.push(`${i}    <Keywords>`);
    for (const k of item.keywords) lines.push(el(depth + 2, "KeywordID", keywords.get(k) ?? 0));
    lines.push(`${i}    </Keywords>`);
  }
  if (item.children.length > 0) {
    lines.push(`${i}    <Children>`);
    for (const c of item.children) lines.push(...itemXml(c, depth + 2, now, keywords));
    lines.push(`${i}    </Children>`);
  }
  lines.push(`${i}</BinderItem>`);
  return lines;
}

/** The project document of a binder; `now` is one time for the whole package, the ids fresh. */
export function scrivxDocument(items: readonly BinderItem[], now: string, uuid: () => string): string {
  const keywords = keywordIds(items);
  const lines = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<ScrivenerProject Identifier="${escapeXml(uuid())}" Version="2.0" Creator="SCRMAC-3.5.2-17487" Device="Quillmere" Author="" Modified="${escapeXml(now)}" ModID="${escapeXml(uuid())}">`,
    "    <Binder>",
    ...items.flatMap((item) => itemXml(item, 2, now, keywords)),
    "    </Binder>",
    "    <LabelSettings>",
    el(2, "Title", "Label"),
    el(2, "DefaultLabelID", -1),
    "        <Labels>",
    el(3, "Label", "No Label", ' ID="-1"'),
    ...SCRIV_LABELS.map((l, id) => el(3, "Label", l, ` ID="${id}" Color="0.6 0.62 0.66"`)),
    "        </Labels>",
    "    </LabelSettings>",
    "    <StatusSettings>",
    el(2, "Title", "Status"),
    el(2, "DefaultStatusID", -1),
    "        <StatusItems>",
    el(3, "Status", "No Status", ' ID="-1"'),
    ...SCRIV_STATUSES.map((s, id) => el(3, "Status", s, ` ID="${id}"`)),
    "        </StatusItems>",
    "    </StatusSettings>",
    "    <CustomMetaDataSettings>",
    ...SCRIV_META_FIELDS.map(
      (f) =>
        `        <MetaDataField Type="Text" ID="${f.id}" Wraps="Yes" Align="Left">\n${el(3, "Title", f.title)}\n        </MetaDataField>`,
    ),
    "    </CustomMetaDataSettings>",
    "    <Keywords>",
    ...[...keywords].map(
      ([title, id]) => `        <Keyword ID="${id}">\n${el(3, "Title", title)}\n${el(3, "Color", "0.6 0.7 0.85")}\n        </Keyword>`,
    ),
    "    </Keywords>",
    "</ScrivenerProject>",
  ];
  return lines.join("\n") + "\n";
}
