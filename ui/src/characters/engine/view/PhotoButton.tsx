// A character's photo, or the first letter of the name, as a button that
// uploads a new main photo: JPEG and PNG only, through the portrait helper.
// Where the host offers no photo edits it is the picture alone.

import { useRef } from "react";
import { mainPhotoFromFile } from "../..";
import type { EngineData } from "./useEngineData";

export interface PhotoButtonProps {
  data: EngineData;
  name: string;
  title: string;
  className?: string;
  /** Shows a failed upload's sentence. */
  onAlert(text: string): void;
}

export function PhotoButton({ data, name, title, className, onAlert }: PhotoButtonProps) {
  const input = useRef<HTMLInputElement>(null);
  const photo = data.records.charPhotos[name];
  const setPhoto = data.edits.setMainPhoto;
  const take = async (file: File) => {
    const made = await mainPhotoFromFile(file);
    if ("photo" in made) setPhoto?.(name, made.photo);
    else onAlert(made.problem);
  };
  const face = photo ? <img src={photo} alt="" draggable={false} /> : <span>{name.slice(0, 1).toUpperCase()}</span>;
  const look = { borderColor: data.colorOf(name), background: photo ? undefined : data.colorOf(name) };
  if (!setPhoto)
    return (
      <span className={`qm-engine-avatar${className ? ` ${className}` : ""}`} style={look}>
        {face}
      </span>
    );
  return (
    <>
      <button
        type="button"
        className={`qm-engine-avatar${className ? ` ${className}` : ""}`}
        style={look}
        title={title}
        aria-label={title}
        onClick={(e) => {
          e.stopPropagation();
          input.current?.click();
        }}
      >
        {face}
      </button>
      <input
        ref={input}
        type="file"
        accept="image/jpeg,image/png"
        hidden
        data-photo-input={name}
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = "";
          if (file) void take(file);
        }}
      />
    </>
  );
}
