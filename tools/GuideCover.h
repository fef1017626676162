#pragma once

class QPainter;

// The first page of the guide: the product name, the guide's subtitle and the three apps.
void paintGuideCover(QPainter &painter);
