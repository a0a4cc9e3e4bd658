// The head of the place panel: the way back, the picture, the name (renamed
// in place), the counts, and where a new picture comes from.

import { useRef, useState } from "react";
import { countedWord, locationTakenText } from "../model";
import type { PlacePanelProps } from "./placePanelProps";

type HeadProps = Pick<PlacePanelProps, "name" | "map" | "photo" | "onBack" | "onRename" | "onUploadPicture" | "onPlacePicture"> & {
  scenes: number;
  characters: number;
};

export function PlaceHead(props: HeadProps) {
  const { name } = props;
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(name);
  const [clash, setClash] = useState<string | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const file = useRef<HTMLInputElement>(null);
  const close = () => {
    setEditing(false);
    setText(name);
    setClash(null);
  };
  const rename = (fromBlur: boolean) => {
    const next = text.trim();
    if (next === "" || next === name) return fromBlur ? undefined : close();
    if (fromBlur && clash !== null) return;
    const taken = props.onRename(next);
    if (taken === null) setEditing(false);
    else setClash(taken);
  };
  const upload = (f: File | undefined) => {
    if (!f) return;
    setFailure(null);
    props.onUploadPicture(f).catch((e: unknown) => setFailure(e instanceof Error ? e.message : "That picture could not be read."));
  };
  const hasLook = Boolean(props.map.places[name]?.look);
  return (
    <div className="qm-place-head">
      <button type="button" className="qm-locmap-linkish" onClick={props.onBack}>
        ‹ All locations
      </button>
      <input
        ref={file}
        type="file"
        accept="image/jpeg,image/png"
        hidden
        aria-label="Picture file"
        onChange={(e) => {
          upload(e.target.files?.[0]);
          e.target.value = "";
        }}
      />
      {props.photo ? (
        <button type="button" className="qm-place-picture" title="Choose another picture" onClick={() => file.current?.click()}>
          <img src={props.photo} alt="" />
        </button>
      ) : (
        <button
          type="button"
          className="qm-place-nopicture"
          title="Upload a picture of this location"
          onClick={() => file.current?.click()}
        >
          +
        </button>
      )}
      {failure && (
        <p className="qm-locmap-error" role="alert">
          {failure}
        </p>
      )}
      {editing ? (
        <input
          className="qm-place-name"
          aria-label="Name of the location"
          autoFocus
          value={text}
          onChange={(e) => {
            setText(e.target.value);
            setClash(null);
          }}
          onBlur={() => rename(true)}
          onKeyDown={(e) => {
            if (e.key === "Enter") rename(false);
            if (e.key === "Escape") close();
          }}
        />
      ) : (
        <button type="button" className="qm-place-name" title="Click to rename" onClick={() => setEditing(true)}>
          {name}
        </button>
      )}
      {clash && (
        <p className="qm-locmap-error" role="alert">
          {locationTakenText(clash)}
        </p>
      )}
      <p className="qm-place-counts">
        {countedWord(props.scenes, "scene", "scenes")} · {countedWord(props.characters, "character", "characters")}
      </p>
      <div className="qm-locmap-row">
        <button
          type="button"
          className="qm-button"
          title="Your own picture of this location, from your computer"
          onClick={() => file.current?.click()}
        >
          Upload picture
        </button>
        {props.onPlacePicture && (
          <button
            type="button"
            className="qm-button"
            title={
              hasLook
                ? "Change the picture made for this location"
                : "Make this location's picture from the feature library: a peak, a town, a planet"
            }
            onClick={props.onPlacePicture}
          >
            {hasLook ? "Change its picture" : "From the library"}
          </button>
        )}
      </div>
    </div>
  );
}
