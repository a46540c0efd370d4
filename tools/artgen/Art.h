#pragma once
// The list of everything artgen writes: one job per sprite, with its resource path, size, family
// (for the contact sheets) and drawing.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "doll/DollRig.h"

namespace artgen {

struct Job {
    std::string path;  // resource path, no extension
    int w = 0, h = 0;
    std::function<void(cairo_t*)> draw;  // draws in the sprite's own pixels
    std::string family;
};
using Jobs = std::vector<Job>;

void add_doll_jobs(Jobs& jobs);  // full body and close-up layers
void add_box_jobs(Jobs& jobs);   // presentation box
void add_icon_jobs(Jobs& jobs);  // item icons and category tabs
void add_ui_jobs(Jobs& jobs);    // screens, buttons, panels, controls, adverts

// A job drawn at a rig layer: the drawing gets the frame's coordinates (the layer's offset applied).
Job layer_job(std::string path, const rig::Layer& layer, std::string family, std::function<void(cairo_t*)> draw);

// Lookup over the finished job list (set once before rendering starts).
void set_registry(const Jobs* jobs);
const Job* find_job(const std::string& path);
cairo_surface_t* render_job(const Job& job);  // caller destroys the surface

// Review and icon helpers: draw face units so that the box (cx, cy) +- (hw, hh) fills (bx, by, bw, bh);
// draw a job's vector art scaled so its visible pixels fill a box; the face of the doll a new game starts
// with, in a skin tone and with a hairstyle (icons show only what their item changes).
void face_view(cairo_t* cr, double bx, double by, double bw, double bh, double cx, double cy, double hw, double hh,
               const std::function<void(cairo_t*)>& fn);
void job_view(cairo_t* cr, const std::string& path, double bx, double by, double bw, double bh, double max_k = 3.0);
void blank_face(cairo_t* cr, int tone, int hair);

// Sounds.
bool write_sounds(const std::string& out_dir);

}  // namespace artgen
