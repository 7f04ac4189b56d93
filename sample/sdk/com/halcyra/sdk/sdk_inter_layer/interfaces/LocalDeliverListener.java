package com.halcyra.sdk.sdk_inter_layer.interfaces;

public interface LocalDeliverListener {
    interface Answer {
        void onConfirm();

        void onCancel(String code, String errorInfo);
    }

    void notifyDeliver(String param, Answer callback);
}
